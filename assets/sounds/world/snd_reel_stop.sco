; A reel of the slot machine stops.
; loudness -24
$NEAR
i "Thump"   0     0.09  -2  210 95 2    ; pawl
i "Strike"  0     0.1   -2  480 $WOOD
i "Strike"  0.02  0.55  -6  1175 $BELL  ; bell
