; A bullet hits a wall.
; loudness -28
$NEAR
i "Noise"    0     0.04  -2   3400 1700 1.6 0  ; chip
i "Strike"   0     0.11  -4   870 $PLATE       ; panel
i "Thump"    0     0.05  -8   260 130 1.5      ; slug
i "Crackle"  0.02  0.17  -14  3800 500 60 0    ; grit
