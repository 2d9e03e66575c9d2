; Grass rustles as the hero passes.
; loudness -36
$DRY
i "Noise"    0     0.26  -5   3000 4600 1 0.35  ; blades parting
i "Crackle"  0.02  0.36  -3   3600 900 250 0.3  ; dry stalks
i "Noise"    0.17  0.28  -11  4000 2400 1 0.3   ; springing back
