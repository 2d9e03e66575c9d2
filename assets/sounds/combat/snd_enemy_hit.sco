; A bullet or a blow hits an enemy.
; loudness -22
$NEAR
i "Strike"   0      0.06  -2   640 $SHELL         ; carapace
i "Thump"    0      0.11  -2   220 80 2           ; body
i "Noise"    0.005  0.13  -7   1700 520 0.7 0.05  ; splash
i "Bubbles"  0.02   0.09  -10  450 1200 5         ; ichor
