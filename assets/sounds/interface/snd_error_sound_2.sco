; A purchase is refused.
; loudness -26
$DRY
i "Strike"  0     0.05  -8  420 $WOOD              ; dead key
i "Zap"     0     0.13  -2  233 225 1.41 2 0.05    ; two sour notes
i "Zap"     0.11  0.26  -2  175 160 1.41 2.4 0.05
