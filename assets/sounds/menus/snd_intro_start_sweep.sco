; The intro's first sound: a ship screams in, cut off after 100 steps by the crash.
; loudness -20, stereo
$SKY
i "Noise"  0  2.1  -3   220 4200 0.8 0.82     ; air
i "Blast"  0  2.1  -5   200 2600 0.82         ; engines
i "Zap"    0  2.1  -11  1900 520 1.01 2 0.82  ; falling whine
i "Horn"   0  2.1  -9   38 0.82 1800
