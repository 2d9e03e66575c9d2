; The hero or the remote robot lands in snow.
; loudness -28
$DRY
i "Thump"    0     0.15  -5   110 48 1.3          ; weight
i "Crackle"  0     0.32  -2   1150 3200 250 0.07  ; crust
i "Noise"    0     0.24  -9   520 260 1.3 0.06    ; packing
i "Noise"    0.05  0.3   -22  4200 3000 1 0.2     ; powder
