; Something is equipped; taken off at pitch 1.5.
; loudness -26
$NEAR
i "Noise"   0     0.07  -9  1300 2600 0.8 0.7  ; sliding in
i "Thump"   0.06  0.07  -4  220 110 2          ; seated
i "Strike"  0.06  0.11  -2  610 $PLATE
i "Strike"  0.12  0.05  -6  1550 $SHELL        ; catch
