; The final boss's poison bomb bursts.
; loudness -18
$CORRIDOR
i "Thump"    0     0.3   0    200 44 3            ; shock
i "Noise"    0     0.35  -1   1900 330 1 0        ; splash
i "Bubbles"  0.04  0.7   -6   260 1500 30         ; slime
i "Crackle"  0.1   1.1   -12  5600 3000 400 0.15  ; acid
