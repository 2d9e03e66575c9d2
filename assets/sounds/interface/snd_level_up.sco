; The hero gains a level: the theme's opening, in the major.
; loudness -20
$SKY
i "Noise"  0     0.5   -19  900 7000 0.6 0.7  ; lift
i "Chime"  0     0.3   -4   74 2
i "Chime"  0.12  0.3   -4   81 2
i "Chime"  0.24  0.3   -4   83 2
i "Chime"  0.36  0.3   -4   81 2
i "Chime"  0.48  1.2   -2   86 2
i "Horn"   0.46  1.3   -11  62 0.06 2600
i "Horn"   0.46  1.3   -12  66 0.06 2600
i "Horn"   0.46  1.3   -12  69 0.06 2600
i "Thump"  0.48  0.25  -9   150 73 1.5
