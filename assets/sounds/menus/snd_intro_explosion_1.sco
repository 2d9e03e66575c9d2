; The intro's first explosion: the crash.
; loudness -14, stereo
$SKY
i "Noise"    0    0.1  -2   2400 800 2 0             ; crack
i "Thump"    0    1.2  0    110 28 5                 ; shock
i "Blast"    0    3.2  0    6000 90 0                ; fire
i "Strike"   0    2    -8   73.4 $PLATE              ; hull
i "Servo"    0.4  1.3  -20  190 90 800               ; metal dragging
i "Scatter"  0.4  2    -19  250 1500 $PLATE 16 0.35  ; wreckage
