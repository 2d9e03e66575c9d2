; A barrel or a mine explodes.
; loudness -14
$HALL
i "Noise"    0     0.06  1    2400 1000 2 0            ; crack
i "Thump"    0     0.7   1    120 30 5                 ; shock
i "Blast"    0     1.7   1    6500 110 0               ; fire
i "Strike"   0.01  0.7   -8   118 $DRUM                ; the drum bursting
i "Crackle"  0.1   1.4   -16  1900 260 15 0.05         ; embers
i "Scatter"  0.3   1     -19  420 1900 $PLATE 10 0.22  ; scrap coming down
