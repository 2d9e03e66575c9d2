; A lift or carrier is started or called.
; loudness -24
$CORRIDOR
i "Strike"  0     0.06  -4   940 $SHELL  ; button
i "Chime"   0.02  0.3   -12  69 1.5      ; acknowledged
i "Thump"   0.13  0.2   -2   120 48 2.5  ; brake let go
i "Strike"  0.13  0.3   -6   166 $PLATE
i "Servo"   0.14  0.5   -10  40 105 480  ; taking the load
