; A small explosive round goes off (bullet_small_explosion).
; loudness -19
$CORRIDOR
i "Noise"    0     0.04  -1   3900 2000 2 0  ; crack
i "Thump"    0     0.22  -1   210 60 3       ; shock
i "Blast"    0     0.45  -2   5200 380 0     ; fire
i "Crackle"  0.05  0.35  -15  3000 400 40 0  ; embers
