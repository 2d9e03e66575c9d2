; Game over: the theme's last notes sink to the bottom.
; loudness -20, stereo
$SKY
i "Thump"   0     1    -4  90 34 2.5
i "Strike"  0     3    -8  147 $BELL    ; knell
i "Horn"    0     0.9  -7  58 0.1 1300
i "Horn"    0.55  0.9  -7  57 0.1 1200
i "Horn"    1.1   0.9  -7  53 0.1 1100
i "Horn"    1.65  1    -7  52 0.1 1000
i "Horn"    2.4   2.8  -6  50 0.06 900
i "Horn"    0     2.6  -9  43 0.2 500   ; bass
i "Horn"    2.4   3    -5  38 0.06 600
i "Strike"  2.4   3    -9  73.4 $BELL
