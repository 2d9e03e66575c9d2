; The flyer loses the hero: its wings slacken.
; loudness -28
$CORRIDOR
i "Servo"  0     0.7   -3  225 135 1300                     ; wings
i "Servo"  0     0.7   -6  233 131 2100
i "Voice"  0.05  0.28  -6  820 700 480 $EE $OH 1.6 0.15 22  ; chirp
