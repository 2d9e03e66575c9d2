; The sniper rifle: a whip crack that rings down the corridor.
; loudness -16
$HALL
i "Noise"   0     0.04  4    5600 2600 2 0      ; crack
i "Zap"     0     0.09  -3   5200 260 1.41 3 0  ; whip
i "Thump"   0     0.3   0    230 46 4           ; chest
i "Blast"   0     0.7   -4   9000 500 0         ; powder
i "Strike"  0.01  0.8   -17  1320 $PIPE         ; barrel
i "Noise"   0.19  0.3   -20  1500 600 1.2 0.03  ; echo
