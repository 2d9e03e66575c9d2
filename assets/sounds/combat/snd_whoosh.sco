; A melee weapon is swung.
; loudness -25
$DRY
i "Noise"  0     0.17  -3   320 1500 0.7 0.75   ; coming
i "Noise"  0.11  0.2   0    1400 380 0.6 0.12   ; going
i "Noise"  0.05  0.2   -14  2600 3600 0.25 0.4  ; edge
