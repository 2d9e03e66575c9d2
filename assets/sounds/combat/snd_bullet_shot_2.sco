; The small blaster: a quick, bright bolt.
; loudness -19
$CORRIDOR
i "Noise"  0      0.025  -7   5200 3000 1.2 0     ; spark
i "Zap"    0      0.2    -1   2300 330 0.5 1.8 0  ; bolt
i "Zap"    0.004  0.14   -10  3500 700 1.41 1 0   ; sheen
i "Thump"  0      0.09   -6   260 110 1.5         ; kick
