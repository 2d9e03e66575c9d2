; A terminal refuses: no key card.
; loudness -24
$NEAR
i "Strike"  0     0.04  -10  900 $SHELL    ; relay
i "Servo"   0.01  0.17  -2   156 156 900   ; buzzer
i "Servo"   0.01  0.17  -5   165 165 1400
i "Servo"   0.23  0.3   -2   117 110 800   ; and lower
i "Servo"   0.23  0.3   -5   124 117 1300
