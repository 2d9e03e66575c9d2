; The lockpick sets a pin.
; loudness -24
$NEAR
i "Strike"  0     0.03  -7  2300 $SHELL  ; pick
i "Strike"  0.05  0.09  0   1120 $PLATE  ; pin
i "Thump"   0.05  0.05  -8  300 160 1.5  ; cylinder
i "Strike"  0.06  0.4   -9  2349 $BELL   ; spring
