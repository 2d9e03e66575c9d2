; A door slides. Played at pitch 1.3 to open and 1.8 to close, so it is made low and slow.
; loudness -24
$CORRIDOR
i "Strike"  0     0.18  -4   210 $PLATE          ; bolts
i "Noise"   0.02  0.4   -9   3400 1700 0.9 0.06  ; seal
i "Servo"   0.08  0.68  -5   62 112 520          ; motor
i "Noise"   0.08  0.68  -11  190 320 1 0.5       ; rollers
i "Thump"   0.7   0.26  -2   100 40 2.5          ; end stop
i "Strike"  0.7   0.4   -7   124 $DRUM
