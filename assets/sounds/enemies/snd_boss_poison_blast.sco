; The final boss's corpse explodes.
; loudness -13
$HALL
i "Noise"    0     0.4  1    2600 260 1.4 0     ; tearing
i "Thump"    0     1.1  2    120 26 5           ; shock
i "Blast"    0     2.8  1    6000 90 0          ; fire
i "Thump"    0.28  0.7  -3   100 30 4           ; second sac
i "Blast"    0.28  1.4  -5   3500 140 0
i "Bubbles"  0.3   1.9  -12  150 1000 60        ; slime raining
i "Crackle"  0.4   2.4  -19  5200 2600 200 0.2  ; acid
