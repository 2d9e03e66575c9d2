; The intro's second explosion: a great D minor chord.
; loudness -14, stereo
$SKY
i "Thump"   0  1.5  0   100 27 5      ; shock
i "Blast"   0  3.4  -2  4500 80 0     ; fire
i "Strike"  0  4    -7  147 $BELL
i "Horn"    0  4.5  -3  38 0.02 2200
i "Horn"    0  4.5  -5  45 0.02 2200
i "Horn"    0  4.2  -7  53 0.02 2200
i "Horn"    0  4.2  -8  62 0.02 2200
