; The hero takes another weapon in hand.
; loudness -26
$NEAR
i "Noise"   0     0.13  -7   2200 800 0.9 0.4  ; holster
i "Servo"   0.02  0.12  -13  380 640 1800      ; arm
i "Strike"  0.12  0.06  -3   1180 $PLATE       ; grip
i "Strike"  0.18  0.09  -1   740 $PLATE        ; cocked
