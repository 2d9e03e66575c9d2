; A bug pounds on the huge lift's roof hatch.
; loudness -21
$CORRIDOR
i "Thump"   0     0.22  0    135 48 3                  ; blow
i "Strike"  0     0.5   -2   112 $DRUM                 ; hatch
i "Rattle"  0.05  0.2   -11  560 $PLATE 24 18 0.08 -8  ; bolts
