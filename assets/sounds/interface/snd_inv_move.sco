; A cell of a grid is picked.
; loudness -30
$DRY
i "Strike"  0      0.05  -2   820 $WOOD  ; tap
i "Thump"   0      0.04  -7   380 220 1
i "Chime"   0.012  0.09  -10  81 0.8     ; glint
