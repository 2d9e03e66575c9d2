; The huge lift arrives.
; loudness -18
$HALL
i "Thump"    0     0.7  1    85 28 4                ; buffers
i "Strike"   0     1.3  -2   66 $DRUM               ; deck
i "Strike"   0.22  0.7  -7   98 $PLATE              ; clamps
i "Servo"    0.1   0.9  -13  150 85 620             ; cables groaning
i "Noise"    0.3   1.3  -14  3400 1300 0.9 0.1      ; brake
i "Scatter"  0.1   0.8  -17  350 1200 $PLATE 9 0.2  ; chains
