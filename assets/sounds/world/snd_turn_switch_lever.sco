; A lever is thrown.
; loudness -24
$CORRIDOR
i "Rattle"  0     0.2   -9   880 $PLATE 26 42 0.05 2  ; ratchet
i "Servo"   0     0.2   -15  90 140 900               ; pivot
i "Thump"   0.22  0.12  -3   170 70 2                 ; end stop
i "Strike"  0.22  0.26  -1   296 $PLATE
