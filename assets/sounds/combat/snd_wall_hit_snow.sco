; A bullet hits snow.
; loudness -30
$DRY
i "Thump"    0     0.07  -5   210 85 1           ; slug
i "Noise"    0     0.12  -3   1300 450 1.3 0.02  ; puff
i "Crackle"  0.02  0.24  -10  2700 1200 150 0.1  ; powder
