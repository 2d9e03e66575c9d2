; A loot crate opens.
; loudness -23
$CORRIDOR
i "Rattle"   0     0.12  -2   640 $PLATE 11 11 0.09 0  ; two clasps
i "Noise"    0.12  0.35  -9   4200 2000 0.9 0.06       ; seal
i "Servo"    0.14  0.28  -11  85 150 750               ; hinge
i "Thump"    0.42  0.13  -4   150 70 2                 ; lid
i "Strike"   0.42  0.2   -5   178 $WOOD
i "Scatter"  0.25  0.35  -17  2300 4700 $BELL 5 0.3    ; glint
