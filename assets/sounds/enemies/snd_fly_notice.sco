; The flyer notices the hero: its wings rev and it shrieks.
; loudness -23
$CORRIDOR
i "Servo"  0    0.6   -4  150 235 1400                      ; wings
i "Servo"  0    0.6   -7  156 243 2300
i "Voice"  0.1  0.36  -2  620 1050 900 $EH $EE 1.6 0.25 55  ; shriek
