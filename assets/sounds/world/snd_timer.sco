; The two-lever door's countdown ticks.
; loudness -34, loop 1
$STEADY
i "Strike"  0     0.07  0    1480 $WOOD   ; tick
i "Chime"   0     0.12  -13  86 1
i "Strike"  0.25  0.03  -13  2300 $SHELL  ; escapement
i "Strike"  0.5   0.07  -1   1110 $WOOD   ; tock
i "Chime"   0.5   0.12  -15  81 1
i "Strike"  0.75  0.03  -13  2300 $SHELL
