; A thrown spike sticks in a wall.
; loudness -26
$NEAR
i "Strike"  0     0.08  0   760 $WOOD                 ; point
i "Thump"   0     0.05  -6  280 140 1.5               ; thud
i "Rattle"  0.02  0.22  -9  410 $WOOD 46 54 0.04 -18  ; quivering
