; A small wall fan hums.
; loudness -36, loop 2
$STEADY
i "Drone"   0  2  -4   94 520 23.5 0.55        ; blades
i "Air"     0  2  -6   820 1.2 23.5 0.3        ; air
i "Rattle"  0  2  -23  1700 $SHELL 6 6 0.03 0  ; bearing
