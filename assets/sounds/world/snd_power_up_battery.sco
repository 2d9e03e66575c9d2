; The battery is full.
; loudness -18
$SKY
i "Zap"      0     0.55  -5   110 1175 2 3 0.85  ; surge
i "Thump"    0.5   0.5   -1   130 37 3           ; contactor
i "Crackle"  0.5   0.6   -13  4200 1400 60 0     ; arcs
i "Horn"     0.5   1.8   -7   50 0.04 2200       ; D major, at last
i "Horn"     0.5   1.8   -8   57 0.04 2200
i "Horn"     0.5   1.8   -9   66 0.04 2200
i "Chime"    0.5   1.2   -10  81 2
i "Chime"    0.66  1.4   -9   86 2
