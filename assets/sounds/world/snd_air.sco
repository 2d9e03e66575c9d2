; An air vent blows.
; loudness -29, loop 3
$STEADY
i "Air"    0  3  -2   620 1.4 1 0.15         ; flow
i "Air"    0  3  -10  2600 0.9 0.6667 0.2    ; grille
i "Air"    0  3  -15  1180 0.08 0.3333 0.15  ; whistle
i "Drone"  0  3  -10  62 380 21 0.7          ; blades
