; The flyer winds up and stings.
; loudness -23
$NEAR
i "Servo"  0     0.3   -2  210 390 1800                       ; wings
i "Voice"  0.02  0.2   -4  800 1150 1400 $EH $EE 1.7 0.45 70  ; shriek
i "Noise"  0.14  0.12  -5  2500 6000 0.5 0.3                  ; sting
