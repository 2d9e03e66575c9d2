; The remote robot blows up.
; loudness -15
$HALL
i "Zap"      0     0.3  -4   2600 110 1.41 6 0        ; battery
i "Thump"    0.02  0.5  0    150 36 4                 ; shock
i "Blast"    0.02  1.1  0    7500 170 0               ; fire
i "Crackle"  0.05  0.8  -12  4600 900 30 0            ; sparks
i "Scatter"  0.2   0.8  -16  1200 3800 $PIPE 12 0.16  ; cogs and springs
