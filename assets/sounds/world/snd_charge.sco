; The battery charges.
; loudness -29, loop 2
$STEADY
i "Drone"    0  2    -4   73.5 900 8 0.5     ; transformer
i "Drone"    0  2    -13  220 2200 4 0.8
i "Zap"      0  1.1  -10  294 880 2 1.2 0.7  ; current flowing in
i "Zap"      1  1.1  -10  294 880 2 1.2 0.7
i "Crackle"  0  2.2  -15  4800 90 90 0.5     ; arcs
