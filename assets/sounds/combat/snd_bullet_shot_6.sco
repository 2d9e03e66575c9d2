; The medium blaster: a fat, growling pulse.
; loudness -19
$CORRIDOR
i "Noise"    0     0.03  -7   2800 1500 1.4 0    ; spark
i "Zap"      0     0.27  0    920 95 0.5 5 0     ; bolt
i "Zap"      0     0.22  -7   1260 150 1.51 3 0  ; growl
i "Thump"    0     0.15  -3   170 58 2.5         ; kick
i "Crackle"  0.03  0.2   -17  4200 700 100 0     ; ions
