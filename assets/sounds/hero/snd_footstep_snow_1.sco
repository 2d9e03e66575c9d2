; A footstep in snow (hero and remote robot), first of three.
; loudness -34
$DRY
i "Thump"    0  0.08  -12  120 70 1           ; weight
i "Crackle"  0  0.2   -2   1500 2200 400 0.2  ; crust
i "Noise"    0  0.14  -12  700 420 1.2 0.2    ; packing
