; The flyer dies: a squeal, and wings that sputter out.
; loudness -21
$CORRIDOR
i "Strike"   0     0.06  -4   1100 $SHELL                       ; carapace
i "Voice"    0     0.45  0    1300 1050 330 $EE $AH 1.6 0.4 38  ; squeal
i "Servo"    0.05  0.3   -5   260 170 1500                      ; wings
i "Servo"    0.38  0.14  -8   170 115 1300
i "Servo"    0.58  0.12  -12  115 65 1100
i "Bubbles"  0.05  0.25  -12  500 1400 6                        ; ichor
