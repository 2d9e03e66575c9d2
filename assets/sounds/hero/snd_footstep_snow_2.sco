; A footstep in snow (hero and remote robot), second of three.
; loudness -34
$DRY
i "Thump"    0     0.08  -12  110 65 1            ; weight
i "Crackle"  0     0.12  -3   1900 2600 700 0.25  ; crust
i "Crackle"  0.06  0.15  -5   1050 1400 300 0.15  ; sinking further
