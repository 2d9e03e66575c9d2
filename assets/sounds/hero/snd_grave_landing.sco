; The dead hero hits the ground.
; loudness -20
$HALL
i "Thump"    0     0.4   0    115 38 2.5             ; weight
i "Strike"   0     0.7   -4   138 $DRUM              ; empty shell
i "Strike"   0.19  0.35  -12  207 $PLATE             ; bounce
i "Scatter"  0.08  0.65  -13  700 2600 $PIPE 8 0.14  ; loose parts
i "Servo"    0.15  0.9   -17  420 45 800             ; motors running down
