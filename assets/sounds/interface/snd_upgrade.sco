; A skill or a weapon upgrade is bought.
; loudness -22
$PANEL
i "Rattle"  0     0.15  -8  1250 $PLATE 30 55 0.04 3  ; tightening
i "Zap"     0     0.24  -8  220 880 2 2 0.7           ; power
i "Thump"   0.18  0.12  -5  190 85 2                  ; locked
i "Chime"   0.18  0.6   -5  74 2.5
i "Chime"   0.22  0.7   -5  81 2.5
