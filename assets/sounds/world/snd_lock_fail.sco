; The lockpick slips.
; loudness -23
$NEAR
i "Noise"    0     0.09  -5   2500 4600 0.3 0.6       ; scrape
i "Strike"   0.08  0.07  0    540 $SHELL              ; jam
i "Zap"      0.08  0.3   -9   620 290 1.41 2 0        ; the pick twanging
i "Scatter"  0.12  0.22  -11  1900 3400 $PIPE 4 0.07  ; pins dropping
