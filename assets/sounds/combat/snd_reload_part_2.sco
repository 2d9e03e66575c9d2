; A reload ends: the magazine goes in and the bolt is worked.
; loudness -25
$NEAR
i "Thump"   0     0.06  -5   230 120 2          ; palm
i "Strike"  0     0.08  -3   560 $PLATE         ; seated
i "Noise"   0.07  0.08  -10  1500 3000 0.6 0.6  ; bolt back
i "Strike"  0.15  0.1   0    920 $PLATE         ; bolt home
