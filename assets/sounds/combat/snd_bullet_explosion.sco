; An explosive round goes off (bullet_explosion).
; loudness -16
$HALL
i "Noise"    0    0.05  -1   2800 1300 2 0           ; crack
i "Thump"    0    0.45  0    140 36 4                ; shock
i "Blast"    0    1     0    6000 160 0              ; fire
i "Scatter"  0.1  0.5   -20  900 3000 $SHELL 9 0.06  ; fragments
