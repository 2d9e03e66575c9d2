; The intro's last sound: ten seconds of wind, and the theme's answer dying away.
; loudness -25, stereo
$SKY
i "Noise"  0    11   -8   1700 240 0.7 0.25   ; wind
i "Noise"  1    9    -17  1300 600 0.08 0.35  ; howl
i "Horn"   0    6    -11  46 0.35 700
i "Horn"   0    6    -14  53 0.35 700
i "Horn"   4    7    -10  38 0.3 600
i "Horn"   4    7    -13  45 0.3 600
i "Chime"  0.8  2.5  -10  77 0.8
i "Chime"  2.3  2.5  -10  79 0.8
i "Chime"  3.8  2.5  -11  76 0.8
i "Chime"  5.3  4    -10  74 0.8
