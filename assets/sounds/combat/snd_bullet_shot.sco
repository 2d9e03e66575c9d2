; The shotgun: a wide, low blast and the clack of its pump.
; loudness -16
$LOUD
i "Noise"   0     0.05  0    3200 1600 2 0  ; crack
i "Thump"   0     0.26  0    170 42 4       ; chest
i "Blast"   0     0.5   0    7000 300 0     ; powder
i "Strike"  0.3   0.06  -19  780 $SHELL     ; pump back
i "Strike"  0.39  0.08  -17  560 $PLATE     ; pump home
