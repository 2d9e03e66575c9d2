; A box breaks.
; loudness -20
$CORRIDOR
i "Thump"    0     0.18  -1  160 55 3                 ; blow
i "Rattle"   0     0.09  0   300 $WOOD 55 35 0.13 -2  ; boards
i "Crackle"  0     0.3   -5  1900 1500 80 0           ; splinters
i "Scatter"  0.14  0.55  -7  230 820 $WOOD 10 0.11    ; pieces
