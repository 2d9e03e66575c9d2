; A loot box breaks and spills what it held.
; loudness -20
$CORRIDOR
i "Thump"    0     0.16  -1   190 62 3                 ; blow
i "Rattle"   0     0.07  0    410 $WOOD 60 45 0.11 -2  ; boards
i "Crackle"  0     0.22  -6   2600 1500 100 0          ; splinters
i "Scatter"  0.1   0.45  -9   340 1000 $WOOD 7 0.1     ; pieces
i "Scatter"  0.12  0.55  -10  1900 4200 $PIPE 10 0.18  ; parts
