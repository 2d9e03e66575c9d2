; An item, module or nut is picked up.
; loudness -25
$PANEL
i "Strike"  0     0.06  -6  1300 $PLATE      ; in the hand
i "Zap"     0     0.07  -9  420 900 1 1 0.3  ; scoop
i "Chime"   0.04  0.12  -5  81 1.3
i "Chime"   0.1   0.3   -4  86 1.3
