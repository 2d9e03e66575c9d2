; The remote robot lands on steel.
; loudness -29
$NEAR
i "Thump"    0      0.07  -4   240 115 1.5             ; weight
i "Strike"   0      0.12  -3   590 $PLATE              ; feet
i "Strike"   0.065  0.07  -11  760 $PLATE              ; bounce
i "Scatter"  0.02   0.1   -16  2200 3600 $PIPE 3 0.06  ; aerial
