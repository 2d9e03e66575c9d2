; The fixed friendly turret overheats.
; loudness -24
$CORRIDOR
i "Strike"  0     0.15  -5   380 $PLATE              ; jam
i "Servo"   0     0.9   -5   640 60 1100             ; running down
i "Noise"   0.06  1.3   -7   5600 3000 0.9 0.07      ; steam
i "Rattle"  0.4   0.9   -21  2300 $PIPE 9 3 0.07 -6  ; cooling
